local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t1.jpg","chara/qk_01ga_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('お前は負けておらぬ。お前は、俺の誇りだ。');","KWA();","NAM('カルヴォルン');","MES('天下よりも先に、手に入れたいものがある。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(天下よりも、先に……)');","KWA();","IFA('1','1','1');","IFN('ずるい','もう一度','はい');","IFT('label12','label13','label15');","IFS();","EEN('NULL');"] ]]
function story_1100040029()
	setupResource(a)
	startScript(b)
end
story_1100040029()
