local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('へえ、働きに出るのか。女の身で、たいした\nもんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('たいしたことなんてないですよ。この時代で\nは、みんな普通に働いていますから。');","KWA();","EEN('label4');"] ]]
function story_1100010009()
	setupResource(a)
	startScript(b)
end
story_1100010009()
