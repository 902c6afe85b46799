local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('‥‥。');","KWA();","NAM('$OWNER');","NAR('いつの間にか書斎から出てきたタムリゼルさ\nんも、黙って腕を組み、こちらを見ている。');","KWA();","NAM('$OWNER');","NAR('居間じゅうの視線が、セスマイアさんの手元\nに集まった。');","KWA();","EEN('label12');"] ]]
function story_3300600020002()
	setupResource(a)
	startScript(b)
end
story_3300600020002()
