local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s044_t1.jpg","chara/qk_d_woman_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('先輩社員');","MES('$LASTNAMEさん、下で素敵な人が待ってるわ。\n昼間、社長室にいた人よね？');","KWA();","NAM('先輩社員');","MES('受付の子たちが、大騒ぎしてたんだから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('す、すみません！\u3000お先に失礼します！');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100050013()
	setupResource(a)
	startScript(b)
end
story_1100050013()
