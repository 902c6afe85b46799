local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……聞き捨てならんな。俺はこちらへ来いと\n命じたはずだ。');","KWA();","NAM('カルヴォルン');","MES('この俺の言葉に背いて、セスマイアを選ぶと\nいうのか。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんの低い声に、居間の空気が\nぴんと張りつめる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('選ぶとか、そういう話じゃないと思うんです\nけど……。');","KWA();","EEN('label15');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
