local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(……落ち着かない)');","KWA();","NAM('$OWNER');","NAR('原稿をめくる長い指先を、私はつい目で追っ\nてしまう。');","KWA();","NAM('カルヴォルン');","MES('「私の城には、四人の同居人がいる」とは、\nまた大胆な。');","KWA();","EEN('label3');"] ]]
function story_1100040003()
	setupResource(a)
	startScript(b)
end
story_1100040003()
