local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_sup.png","chara/qk_04_f20_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('聞き分けのよい方ですね。今日のところは、\nこれで許して差し上げます。');","KWA();","NAM('$OWNER');","NAR('ようやく頬から手が離れて、私はほっと胸を\n撫でおろした。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100010007()
	setupResource(a)
	startScript(b)
end
story_1100010007()
