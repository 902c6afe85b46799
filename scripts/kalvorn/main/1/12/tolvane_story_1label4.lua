local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('私のそばで、って……。');","KWA();","NAM('$OWNER');","NAR('言われてみれば確かにそうだ。昨夜も今も、\n私はその場にいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私が、何か関係してるの……？)');","KWA();","EEN('label5');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
