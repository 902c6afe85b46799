local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('明かりを消す前に、つい$FIRSTNAMEちゃんの寝\n顔をのぞき込んじまった。');","KWA();","NAM('$OWNER');","NAR('すたんどの光が、閉じたまぶたをやわらかく\n照らしてる。');","KWA();","NAM('セスマイア');","MES('(……まつげ、長えんだな)');","KWA();","NAM('セスマイア');","MES('(口がちょっと開いてら。子どもみてえだ)');","KWA();","EEN('label11');"] ]]
function story_3300100010002()
	setupResource(a)
	startScript(b)
end
story_3300100010002()
