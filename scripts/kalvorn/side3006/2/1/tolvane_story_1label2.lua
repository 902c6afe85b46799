local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g25_s012_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('帰り道を、少し遠回りする。$FIRSTNAME、川沿\nいの道を知っておるか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('駅の向こうの、土手の道ですか？');","KWA();","NAM('カルヴォルン');","MES('そうだ。あそこを歩きたい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。喜んで。');","KWA();","EEN('label3');"] ]]
function story_3300600020001()
	setupResource(a)
	startScript(b)
end
story_3300600020001()
