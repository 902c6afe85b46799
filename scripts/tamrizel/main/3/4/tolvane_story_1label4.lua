local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('馬とて、狭い庭に閉じ込めれば脚が鈍る。た\nまには駆けさせねばならん。');","KWA();","NAM('カルヴォルン');","MES('それに、この時代の町の広さを、この目で確\nかめておきたかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だからって……。タムリゼルさんとセスマイ\nアさん、刀も持たずに出ていったんですよ。');","KWA();","EEN('label5');"] ]]
function story_1100030004()
	setupResource(a)
	startScript(b)
end
story_1100030004()
