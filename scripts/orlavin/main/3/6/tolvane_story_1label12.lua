local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s049_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('……ごめん。扉がひとりでに開くのは、どう\nにも慣れなくて。');","KWA();","NAM('$OWNER');","NAR('そう言うと、私の手をぎゅっと握った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(手が、少し冷たい。本当に緊張してるんだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう……)');","KWA();","IFA('1','1','1');","IFN('ぎゅっと手を握り返す','自動ドアだと教える','子どもみたいですねとからかう');","IFT('label13','label14','label15');","IFS();","EEN('NULL');"] ]]
function story_1100030006()
	setupResource(a)
	startScript(b)
end
story_1100030006()
