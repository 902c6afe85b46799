local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('寝言だ。笑いそうになって、口を押さえる。');","KWA();","NAM('オルラヴィン');","MES('(同じ夢でも、見ているのかな)');","KWA();","NAM('$OWNER');","NAR('枕元に膝をつくと、カーテンの隙間からこぼ\nれた月の光が、$FIRSTNAMEの頬を白く照らして\nいた。長いまつげが、かすかに震えている。');","KWA();","EEN('label13');"] ]]
function story_3300100010003()
	setupResource(a)
	startScript(b)
end
story_3300100010003()
