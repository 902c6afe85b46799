local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg","chara/qk_05ba_lg_m.png","chara/qk_05_f6_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('ヒールの音を高く響かせて、編集長はひと足\n先にビルへ入っていった。');","KWA();","NAM('$OWNER');","NAR('その背中を見送りながら、隣で榊さんが小さ\nく苦笑する。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私、何か怒らせるようなことしたっけ……)');","KWA();","EEN('NULL');"] ]]
function story_1100020012()
	setupResource(a)
	startScript(b)
end
story_1100020012()
