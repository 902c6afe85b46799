local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":["sound/qk_04_01_05.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('覚悟なさい。今日から片時も、あなたから目\nを離しませんから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そ、そんな……。');","KWA();","NAM('$OWNER');","NAR('静かに告げるその瞳は、刀の切っ先よりも鋭\nく見えた。');","KWA();","NAM('$OWNER');","NAR('胸の奥で、小さな嵐が生まれた気がした。');","KWA();","STO('0');","EEN('NULL');"] ]]
function story_1100010006()
	setupResource(a)
	startScript(b)
end
story_1100010006()
