local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg","chara/qk_02ba_up.png","chara/qk_02_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……そっか。顔に書いてある。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('か、書いてません。');","KWA();","EEN('label4');"] ]]
function story_1100050005()
	setupResource(a)
	startScript(b)
end
story_1100050005()
