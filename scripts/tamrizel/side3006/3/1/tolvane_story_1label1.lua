local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……引き留めておいて、何も申さぬのは無作\n法ですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん？');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは私の手首をつかんだまま、\n窓の外の庭へ目をやった。');","KWA();","EEN('label2');"] ]]
function story_3300600030001()
	setupResource(a)
	startScript(b)
end
story_3300600030001()
