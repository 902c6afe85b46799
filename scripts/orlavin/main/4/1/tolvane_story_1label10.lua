local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ca_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('それに、$FIRSTNAMEさんが僕を呼んでくれて、\n嬉しかったんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('嬉しかった、ですか？');","KWA();","NAM('$OWNER');","NAR('包帯の端を留めながら、オルラヴィンさんは\n照れくさそうに笑った。');","KWA();","EEN('label11');"] ]]
function story_1100040001()
	setupResource(a)
	startScript(b)
end
story_1100040001()
