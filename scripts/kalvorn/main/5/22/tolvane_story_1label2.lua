local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('部屋の戸口に立ったタムリゼルさんは、あの\n帳面を胸に抱えていた。');","KWA();","NAM('$OWNER');","NAR('短くなった髪も、今ではすっかり見慣れてし\nまった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('帳面のことですか？');","KWA();","EEN('label3');"] ]]
function story_1100050022()
	setupResource(a)
	startScript(b)
end
story_1100050022()
