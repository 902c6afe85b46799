local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('いいえ。つまらぬ話など、ひとつもありませ\nんでした。');","KWA();","NAM('タムリゼル');","MES('望んだ主に仕えられぬ歯がゆさは、私にもよ\nくわかります。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お殿様に会うまでの、タムリゼルさん……？');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは、遠くを見るように目を細\nめた。');","KWA();","EEN('label6');"] ]]
function story_1100030008()
	setupResource(a)
	startScript(b)
end
story_1100030008()
