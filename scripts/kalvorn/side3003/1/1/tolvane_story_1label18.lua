local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('待て。動くな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え？');","KWA();","NAM('$OWNER');","NAR('泥のついた娘の頬を、主の指がそっとぬぐっ\nた。');","KWA();","EEN('label19');"] ]]
function story_3300300010001()
	setupResource(a)
	startScript(b)
end
story_3300300010001()
