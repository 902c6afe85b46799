local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('冷めぬうちに、いただきましょう。居間へお\n運びします。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ、お味噌汁も持っていきますね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(二人きりの朝ごはん、なんだか新鮮)');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
