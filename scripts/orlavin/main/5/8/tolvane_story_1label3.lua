local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_woman2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('女性社員');","MES('Phone call for you, $LASTNAME！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え、私に……？');","KWA();","NAM('$OWNER');","NAR('受話器を受け取ると、聞き慣れた声がした。');","KWA();","EEN('label4');"] ]]
function story_1100050008()
	setupResource(a)
	startScript(b)
end
story_1100050008()
