local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s039_t2.jpg","chara/qk_01c_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('冷えておるな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……手、つながれた)');","KWA();","NAM('$OWNER');","NAR('大きな手が、私の指をそっと包み込む。');","KWA();","NAM('カルヴォルン');","MES('海風は体に障る。こうしておけ。');","KWA();","EEN('label8');"] ]]
function story_3300600030001()
	setupResource(a)
	startScript(b)
end
story_3300600030001()
