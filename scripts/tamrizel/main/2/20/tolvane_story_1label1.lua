local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02e_lg_r.png","chara/qk_02_f7_lg_r.png","chara/qk_05ba_lg_l.png","chara/qk_05_f4_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('榊');","MES('セスマイア殿。皆様で、私の部屋へ移りませ\nんか。');","KWA();","NAM('榊');","MES('狭いですが、この時代の暮らしなら、私が一\n通りお教えできます。');","KWA();","NAM('榊');","MES('四人もの世話を、$LASTNAMEさん一人に背負わ\nせるわけにはいきません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(皆さんが、この家を出ていく……？)');","KWA();","IFA('1','1','1');","IFN('榊さんに賛成する','セスマイアさんに聞く','引き止める');","IFT('label2','label6','label9');","IFS();","EEN('NULL');"] ]]
function story_1100020020()
	setupResource(a)
	startScript(b)
end
story_1100020020()
