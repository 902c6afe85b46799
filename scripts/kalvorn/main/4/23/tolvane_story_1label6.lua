local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_01ga_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('軍師殿が知らせてよこした。捨て置けるもの\nか。');","KWA();","NAM('カルヴォルン');","MES('約束を破ったことは詫びぬ。');","KWA();","NAM('カルヴォルン');","MES('答えよ、$FIRSTNAME。お前の城を破ったのは、\n誰だ。');","KWA();","IFA('1','1','1');","IFN('帰って','大丈夫です','私が悪いんです');","IFT('label7','label9','label10');","IFS();","EEN('NULL');"] ]]
function story_1100040023()
	setupResource(a)
	startScript(b)
end
story_1100040023()
