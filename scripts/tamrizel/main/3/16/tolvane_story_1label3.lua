local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('この中で、いちばんタムリゼル殿を見ている\nのは君だろうからね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そ、そんなことないです！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……でも、せっかくなら、似合うものを着て\nほしいです。');","KWA();","EEN('label4');"] ]]
function story_1100030016()
	setupResource(a)
	startScript(b)
end
story_1100030016()
