local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('ああ、あれはちょっと骨が折れたね。でも、\n無事に済んでよかった。');","KWA();","NAM('榊');","MES('ところで$LASTNAMEさん、最近どう？\u3000編集長\nとは、うまくやれてる？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('編集長と、ですか？');","KWA();","EEN('label7');"] ]]
function story_1100030015()
	setupResource(a)
	startScript(b)
end
story_1100030015()
