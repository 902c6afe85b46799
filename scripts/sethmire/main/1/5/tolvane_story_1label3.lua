local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s135_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('けいさつ……さっきのおやじも言ってたな。\nこの国の役人か何かか？');","KWA();","EEN('label4');"] ]]
function story_1100010005()
	setupResource(a)
	startScript(b)
end
story_1100010005()
