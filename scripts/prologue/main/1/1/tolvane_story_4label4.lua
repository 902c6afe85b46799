local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s006_t2.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('ほらね。ぐずぐずしてたら帰れなくなる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……わかりました。お言葉に甘えます。');","KWA();","NAM('榊');","MES('うん。初日、お疲れさま。');","KWA();","EEN('label5');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
