local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s047_t2.jpg","chara/qk_02ba_sup.png","chara/qk_02_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……なあ、$FIRSTNAME。そんなに下ばっかり見\nてたら、俺の顔が見えねえだろ。');","KWA();","EEN('label5');"] ]]
function story_1100050001()
	setupResource(a)
	startScript(b)
end
story_1100050001()
