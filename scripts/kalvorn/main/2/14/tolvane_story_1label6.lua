local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('湯殿に参れ。');","KWA();","NAM('カルヴォルン');","MES('俺の背を流せ。');","KWA();","NAM('カルヴォルン');","MES('主の命である。よもや、できぬとは言うまい\nな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(せ、背中を流す……！？\u3000それって、一緒\nにお風呂場に入るってこと？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも断ったら、また何を言い出すかわから\nないし……)');","KWA();","IFA('1','1','1');","IFN('はい','無理','今回だけ');","IFT('label7','label9','label12');","IFS();","EEN('NULL');"] ]]
function story_1100020014()
	setupResource(a)
	startScript(b)
end
story_1100020014()
