local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('我らがこの地に来たことと、無縁ではあるま\nい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('じゃあ、また何か起きるってことですか。');","KWA();","NAM('カルヴォルン');","MES('わからぬ。だが、揺らぎはお前のそばで起き\nた。二度とも、な。');","KWA();","EEN('label4');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
