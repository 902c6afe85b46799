local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('その代わり、道案内を頼む。この並木の果て\nまでな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(果てまで、って……ずっと二人で歩くつも\nりなのかな)');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_3300700010008()
	setupResource(a)
	startScript(b)
end
story_3300700010008()
