local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('我らは本来、この世におらぬはずの者だ。');","KWA();","NAM('カルヴォルン');","MES('その我らがここに居るせいで、先の世が少し\nずつ書き換わっておるのだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('未来が……変わってる、ってことですか？');","KWA();","NAM('カルヴォルン');","MES('おそらくな。お前とタムリゼルの揺らぎも、\nその兆しであろう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(先の世が、書き換わる……)');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100040009()
	setupResource(a)
	startScript(b)
end
story_1100040009()
