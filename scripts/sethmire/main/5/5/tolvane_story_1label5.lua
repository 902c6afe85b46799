local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg","chara/qk_02ba_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('飯は、ちゃんと食えよ。夜更かしもするな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それ、私がいつも言ってることです。');","KWA();","EEN('label6');"] ]]
function story_1100050005()
	setupResource(a)
	startScript(b)
end
story_1100050005()
