local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_sup.png","chara/qk_03_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('大丈夫だよ、$FIRSTNAME。相は、心がけ次第で\n変えられるものだから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……気をつけます。');","KWA();","NAM('$OWNER');","NAR('すぐ目の前でにっこり微笑まれて、私はそれ\n以上何も言えなくなった。');","KWA();","EEN('label5');"] ]]
function story_1100020007()
	setupResource(a)
	startScript(b)
end
story_1100020007()
