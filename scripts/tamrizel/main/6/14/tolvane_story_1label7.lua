local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t3.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('どうか、お下がりください。');","KWA();","NAM('タムリゼル');","MES('あなたの顔を見れば、また迷う。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('迷ってもいいじゃないですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさんにとって、お殿様がどれだけ\n大切な方か、私、知ってます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、この家で過ごした毎日だって、嘘じゃ\nないでしょう？');","KWA();","EEN('label8');"] ]]
function story_1100060014()
	setupResource(a)
	startScript(b)
end
story_1100060014()
