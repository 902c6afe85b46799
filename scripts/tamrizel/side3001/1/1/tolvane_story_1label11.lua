local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_04e_up.png","chara/qk_04_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……はい。私はここにおります。');","KWA();","NAM('$OWNER');","NAR('答えるつもりなどなかった。それでも、声は\n勝手に口からこぼれていた。');","KWA();","NAM('タムリゼル');","MES('(何をしているのだ、私は。眠る方に返事な\nどして)');","KWA();","EEN('label12');"] ]]
function story_3300100010004()
	setupResource(a)
	startScript(b)
end
story_3300100010004()
