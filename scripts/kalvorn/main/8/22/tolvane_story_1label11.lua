local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct93.jpg","chara/qk_01ad_sup.png","chara/qk_01_f1a_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('それから、もうひとつ。');","KWA();","NAM('カルヴォルン');","MES('皆の者、しかと覚えおけ。この$FIRSTNAMEを、\n俺の妻とする！');","KWA();","NAM('$OWNER');","NAR('城下まで響きそうなその声に、顔が一気に熱\nくなる。');","KWA();","NAM('カルヴォルン');","MES('異を唱える者は、前へ出よ。');","KWA();","EEN('label12');"] ]]
function story_1100080022()
	setupResource(a)
	startScript(b)
end
story_1100080022()
