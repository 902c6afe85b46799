local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('街で見かけてね。この色なら、君の好きな人\nもきっと喜ぶと思って。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……。');","KWA();","NAM('オルラヴィン');","MES('気に入らなかったかな。ほかの色も、探して\nこようか？');","KWA();","EEN('label5');"] ]]
function story_3300500030003()
	setupResource(a)
	startScript(b)
end
story_3300500030003()
