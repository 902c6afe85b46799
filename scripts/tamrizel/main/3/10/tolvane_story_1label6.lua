local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('榊');","MES('雷の光に包まれて、気がついた時には、見知\nらぬ野原に倒れておりました。');","KWA();","NAM('榊');","MES('皆様と同じ嵐の夜に、私だけ、十年前の世へ\n投げ出されたのです。');","KWA();","EEN('label7');"] ]]
function story_1100030010()
	setupResource(a)
	startScript(b)
end
story_1100030010()
