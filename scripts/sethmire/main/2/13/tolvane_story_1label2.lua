local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t4.jpg","chara/qk_05ba_up.png","chara/qk_05_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('……実はね、$LASTNAMEさん。俺も、あの言い\n伝えには少し縁があるんだ。');","KWA();","NAM('榊');","MES('いや、今はよしておこう。会ってから、ちゃ\nんと話すよ。さあ、行こうか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(縁って、どういうことだろう。榊さん、な\nんだか嬉しそう)');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100020013()
	setupResource(a)
	startScript(b)
end
story_1100020013()
