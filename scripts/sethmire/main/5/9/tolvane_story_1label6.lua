local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04ca_up.png","chara/qk_04_f7_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('城から佩いてきた、私の刀です。錆びさせる\nわけにはまいりません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('やっぱり、お城の……。');","KWA();","NAM('タムリゼル');","MES('それ以上のことは、聞かぬように。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。');","KWA();","EEN('label7');"] ]]
function story_1100050009()
	setupResource(a)
	startScript(b)
end
story_1100050009()
