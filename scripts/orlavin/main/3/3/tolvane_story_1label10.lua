local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03e_sup.png","chara/qk_03_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('恋しいよ。でも、あそこで僕を待っているの\nは、思い出ばかりだから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('思い出、ばかり……。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100030003()
	setupResource(a)
	startScript(b)
end
story_1100030003()
