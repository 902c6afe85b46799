local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('俺も最初はそう思ったよ。でも、今の人を集\nめるなら、こっちのほうがいいってね。');","KWA();","NAM('榊');","MES('君も、少しおしゃれしておいで。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(おしゃれ……何を着ていこう)');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100050023()
	setupResource(a)
	startScript(b)
end
story_1100050023()
