local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg","chara/qk_02ca_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('私が手桶を振り上げると、セスマイアさんは\n慌てて戸口まで下がった。');","KWA();","NAM('セスマイア');","MES('わかった、わかったって！\u3000桶はやめとけ、\n桶は！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(悲しんでる暇も、くれないんだから)');","KWA();","NAM('セスマイア');","MES('……ま、ちっとは顔色が戻ったな。じゃ、ご\nゆっくり。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('もう……二度と来ないでくださいね！');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100080006()
	setupResource(a)
	startScript(b)
end
story_1100080006()
