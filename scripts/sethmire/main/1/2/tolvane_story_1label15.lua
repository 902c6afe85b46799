local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_sup.png","chara/qk_02_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('そりゃあ、まずは君のそばにいて、この国の\nことを片っ端から教わるのさ。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100010002()
	setupResource(a)
	startScript(b)
end
story_1100010002()
