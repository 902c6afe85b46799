local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct03.jpg","chara/qk_d_man4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('金髪の男');","MES('待てって。ぶつかったお詫びに、ちょっと付\nき合ってよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('困ります！\u3000通してください。');","KWA();","NAM('$OWNER');","NAR('立ち上がろうとしたとき、金髪の男に手首を\nつかまれた。三人が壁のように前をふさぐ。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100030020()
	setupResource(a)
	startScript(b)
end
story_1100030020()
