local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('敵ではない。桜だ。庭の桜が咲いた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('やっぱり、桜の話なんですね。');","KWA();","NAM('カルヴォルン');","MES('川べりの桜も満開だと、隣の女が申した。');","KWA();","EEN('label7');"] ]]
function story_3300700010003()
	setupResource(a)
	startScript(b)
end
story_3300700010003()
