local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('手がかりが要るのなら、言え。');","KWA();","NAM('カルヴォルン');","MES('今宵の俺は、お前の側仕えだ。できることな\nら何でもしてやる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('何でも、ですか……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(だったら、ひとつだけお願いしてみようか\nな)');","KWA();","IFA('1','1','1');","IFN('城の話をしてください','この町をどう思いますか','そばにいてくれますか');","IFT('label7','label10','label12');","IFS();","EEN('NULL');"] ]]
function story_1100030017()
	setupResource(a)
	startScript(b)
end
story_1100030017()
