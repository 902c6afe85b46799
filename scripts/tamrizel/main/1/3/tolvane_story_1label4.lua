local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('城が落ちたのはあの嵐の夜、我らが光に呑ま\nれた夜でしょう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('じゃあ、皆さんは本当に、あのお城から……');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(榊さんの話……嵐の夜に消えた四人の家臣)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あれは、この人たちのことだったんだ)');","KWA();","EEN('label5');"] ]]
function story_1100010003()
	setupResource(a)
	startScript(b)
end
story_1100010003()
