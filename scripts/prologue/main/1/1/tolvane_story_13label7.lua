local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_04ab_up.png","chara/qk_04_f20a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('雨脚がまた強くなった。このまま雨の中にい\nたら、この人は本当に風邪をひいてしまう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お願いです、話は中でちゃんと聞きます。だ\nから、ね？');","KWA();","EEN('label8');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
