local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('馬の世話をするのはよいが、顔まで泥だらけ\nにするな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……あ、ありがとうございます。');","KWA();","NAM('カルヴォルン');","MES('礼などいらん。');","KWA();","NAM('$OWNER');","NAR('娘の頬が、見る間に赤く染まっていく。わし\nはそっぽを向いて、鼻を鳴らした。');","KWA();","EEN('label20');"] ]]
function story_3300300010001()
	setupResource(a)
	startScript(b)
end
story_3300300010001()
