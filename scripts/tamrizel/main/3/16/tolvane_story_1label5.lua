local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('あの人は昔から、派手なものを嫌う人でね。\nいつも地味な着物だった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('じゃあ、落ち着いた色がいいですね。紺や灰\n色とか。');","KWA();","EEN('label6');"] ]]
function story_1100030016()
	setupResource(a)
	startScript(b)
end
story_1100030016()
